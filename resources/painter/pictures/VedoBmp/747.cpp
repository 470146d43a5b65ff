// The chord plate l x h x t.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/747", 120, 80)
{
    using namespace pekoralsketch;
    ChordPlate(Painter, Size);
}
