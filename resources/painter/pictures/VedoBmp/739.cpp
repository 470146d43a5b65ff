// The chord: a round hollow section under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/739", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::RoundTube, 0);
}
