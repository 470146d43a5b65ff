// An angle bar on the gusset plate: d_x, d_z and alpha.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/418", 150, 120)
{
    using namespace pekoralsketch;
    BarOnGusset(Painter, Size, TBar::Angle);
}
