// The bolts of a flange cover plate on an I or H section over the left member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/269", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 0, 1, true);
}
