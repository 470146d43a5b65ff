// A flange plate welded to the right I beam.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/370", 150, 100)
{
    using namespace splicesketch;
    HalfPlateWelds(Painter, Size, 1);
}
