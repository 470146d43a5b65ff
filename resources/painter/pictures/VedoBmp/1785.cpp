// Zintora's About picture: the beam-plate connection on a column flange.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1785", 200, 150)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::ColumnFlange, TForces::None);
}
