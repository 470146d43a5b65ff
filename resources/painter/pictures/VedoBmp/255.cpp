// The web plate's bolts in the right beam, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/255", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 1, 2, true);
}
