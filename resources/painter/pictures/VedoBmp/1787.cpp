// The report's title picture of the beam-plate connection on a column flange.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1787", 140, 110)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::ColumnFlange, TForces::None);
}
