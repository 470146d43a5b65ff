// A flange plate welded to the left I beam.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/369", 150, 100)
{
    using namespace splicesketch;
    HalfPlateWelds(Painter, Size, 0);
}
