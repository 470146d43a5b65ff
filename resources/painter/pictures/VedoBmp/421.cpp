// A hollow bar on the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/421", 150, 120)
{
    using namespace pekoralsketch;
    BarOnGusset(Painter, Size, TBar::Hollow);
}
