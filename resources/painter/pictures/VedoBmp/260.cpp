// The bolts of the web cover plate over the left member and their distances, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/260", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 0, 2, false);
}
