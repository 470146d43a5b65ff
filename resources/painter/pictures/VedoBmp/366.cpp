// The web plate welded to the left beam.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/366", 150, 100)
{
    using namespace splicesketch;
    HalfPlateWelds(Painter, Size, 0);
}
