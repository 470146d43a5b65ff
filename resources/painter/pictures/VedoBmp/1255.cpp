// A flange plate's bolts in the left channel, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1255", 150, 100)
{
    using namespace splicesketch;
    HalfPlateBolts(Painter, Size, 0, 1, false, true);
}
