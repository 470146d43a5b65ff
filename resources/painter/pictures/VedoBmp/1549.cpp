// Dorvesk's loads dialog, PN-90: the design forces of both beams at a bolted joint.
#include "BeamBeamLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1549", 180, 96)
{
    beamloads::DrawLoads(Painter, Size, false, true);
}
