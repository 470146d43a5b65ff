// A flange plate welded to the right channel.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1254", 150, 100)
{
    using namespace splicesketch;
    HalfPlateWelds(Painter, Size, 1, true);
}
