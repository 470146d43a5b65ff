// The bolts of a flange cover plate on an I or H section over the right member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/270", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 1, 1, false);
}
