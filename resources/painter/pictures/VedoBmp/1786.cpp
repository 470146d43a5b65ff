// Zintora's About picture: the beam-plate connection on a column web.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1786", 200, 150)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::ColumnWeb, TForces::None);
}
