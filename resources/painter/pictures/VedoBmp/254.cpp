// The web plate's bolts in the right beam, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/254", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 1, 2, false);
}
