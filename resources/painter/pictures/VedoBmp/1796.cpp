// The loads dialog's picture, EN 1993-1-8, beam-plate connection on a column flange: characteristic forces.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1796", 150, 88)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::ColumnFlange, TForces::Characteristic);
}
