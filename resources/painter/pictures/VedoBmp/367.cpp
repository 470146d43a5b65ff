// The web plate welded to the right beam.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/367", 150, 100)
{
    using namespace splicesketch;
    HalfPlateWelds(Painter, Size, 1);
}
