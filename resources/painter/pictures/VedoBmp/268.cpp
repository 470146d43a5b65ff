// The bolts of a flange cover plate on an I or H section over the left member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/268", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 0, 1, false);
}
