// The report's title picture of the beam-plate connection on a girder web.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1762", 140, 110)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::GirderWeb, TForces::None);
}
