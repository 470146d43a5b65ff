// A channel bar on the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/419", 150, 120)
{
    using namespace pekoralsketch;
    BarOnGusset(Painter, Size, TBar::Channel);
}
