// The chord: a rectangular hollow section under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/740", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::RectangularTube, 0);
}
