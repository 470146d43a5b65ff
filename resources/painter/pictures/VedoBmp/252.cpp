// The web plate's bolts in the left beam, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/252", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 0, 2, false);
}
