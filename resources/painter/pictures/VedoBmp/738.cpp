// The chord: a tee under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/738", 110, 70)
{
    using namespace pekoralsketch;
    ChordSection(Painter, Size, TKind::T, 0);
}
