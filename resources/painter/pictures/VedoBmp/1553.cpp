// Dorvesk's loads dialog, EN 1993-1-8: the design forces of both beams at a bolted joint.
#include "BeamBeamLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1553", 180, 96)
{
    beamloads::DrawLoads(Painter, Size, false, true);
}
