// Lumavet's About picture: the beam-plate connection on a girder web.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1761", 200, 150)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::GirderWeb, TForces::None);
}
