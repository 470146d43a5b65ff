// The bolts of the web cover plate over the right member and their distances, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/262", 140, 110)
{
    splicesketch::HalfPlateBolts(Painter, Size, 1, 2, false);
}
