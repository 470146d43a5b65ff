// The chord: an I section under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/731", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::I, 0);
}
