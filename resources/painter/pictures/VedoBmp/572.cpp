// The loads dialog of the beam-to-girder program, PN-90: characteristic forces.
#include "Painter.h"
#include "GirderLoadsSketch.h"

VEDO_PICTURE("VedoBmp/572", 220, 88)
{
    girderloadsketch::DrawLoads(Painter, Size, false);
}
