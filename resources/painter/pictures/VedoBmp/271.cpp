// The bolts of a flange cover plate on an I or H section over the right member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/271", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 1, 1, true);
}
