// A flange plate welded to the left channel.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1253", 150, 100)
{
    using namespace splicesketch;
    HalfPlateWelds(Painter, Size, 0, true);
}
