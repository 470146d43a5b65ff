// The loads dialog's picture, PN-90/B-03200, beam-plate connection on a girder web: design forces.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1771", 150, 88)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::GirderWeb, TForces::Design);
}
