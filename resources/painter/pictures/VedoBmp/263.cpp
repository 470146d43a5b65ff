// The bolts of the web cover plate over the right member and their distances, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/263", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 1, 2, true);
}
