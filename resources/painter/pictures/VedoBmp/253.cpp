// The web plate's bolts in the left beam, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/253", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 0, 2, true);
}
