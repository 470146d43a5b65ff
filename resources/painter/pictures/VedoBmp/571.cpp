// The loads dialog of the beam-to-girder program, PN-90: design forces.
#include "Painter.h"
#include "GirderLoadsSketch.h"

VEDO_PICTURE("VedoBmp/571", 220, 88)
{
    girderloadsketch::DrawLoads(Painter, Size, true);
}
