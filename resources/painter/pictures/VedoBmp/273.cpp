// A flange plate's bolts in the right I beam, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/273", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 1, 1, true);
}
