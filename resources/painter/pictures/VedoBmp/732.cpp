// The chord: an angle under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/732", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::Angle, 0);
}
