// The chord: a turned double angle under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/735", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::DoubleAngle, 1);
}
