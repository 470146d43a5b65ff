// The loads dialog's picture, EN 1993-1-8, beam-plate connection on a column web: design forces.
#include "Painter.h"
#include "PlateLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1799", 150, 88)
{
    using namespace plateloadsketch;
    Draw(Painter, Size, TSupport::ColumnWeb, TForces::Design);
}
