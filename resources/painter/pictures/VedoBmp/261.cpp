// The bolts of the web cover plate over the left member and their distances, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/261", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 0, 2, true);
}
