// A flange plate's bolts in the left I beam, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/258", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 0, 1, false);
}
