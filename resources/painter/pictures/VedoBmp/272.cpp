// A flange plate's bolts in the right I beam, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/272", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 1, 1, false);
}
