// The loads dialog of the beam-to-girder program, EN 1993-1-8: design forces.
#include "Painter.h"
#include "GirderLoadsSketch.h"

VEDO_PICTURE("VedoBmp/573", 220, 88)
{
    girderloadsketch::DrawLoads(Painter, Size, true);
}
