// The loads dialog of the beam-to-girder program, EN 1993-1-8: characteristic forces.
#include "Painter.h"
#include "GirderLoadsSketch.h"

VEDO_PICTURE("VedoBmp/574", 220, 88)
{
    girderloadsketch::DrawLoads(Painter, Size, false);
}
