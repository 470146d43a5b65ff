// The report's title picture of the beam-plate connection on a column web.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1788", 140, 110)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::ColumnWeb, TForces::None);
}
