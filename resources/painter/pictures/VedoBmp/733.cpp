// The chord: a turned angle under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/733", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::Angle, 1);
}
