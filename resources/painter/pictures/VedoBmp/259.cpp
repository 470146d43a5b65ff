// A flange plate's bolts in the left I beam, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/259", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 0, 1, true);
}
