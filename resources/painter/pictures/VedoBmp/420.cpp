// A turned angle bar on the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/420", 150, 120)
{
    using namespace pekoralsketch;
    BarOnGusset(Painter, Size, TBar::AngleTurned);
}
