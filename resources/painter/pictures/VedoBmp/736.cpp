// The chord: a channel under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/736", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::Channel, 0);
}
