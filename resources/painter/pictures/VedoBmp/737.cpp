// The chord: a double channel under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/737", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::DoubleChannel, 0);
}
