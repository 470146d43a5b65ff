// The loads dialog's picture, EN 1993-1-8, beam-plate connection on a girder web: characteristic forces.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1774", 150, 88)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::GirderWeb, TForces::Characteristic);
}
