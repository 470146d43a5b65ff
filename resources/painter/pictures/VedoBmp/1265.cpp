// A flange plate's bolts in the right channel, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1265", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 1, 1, false, true);
}
