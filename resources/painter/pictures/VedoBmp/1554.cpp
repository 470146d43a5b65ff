// Dorvesk's loads dialog, EN 1993-1-8: the characteristic forces of both beams at a bolted joint.
#include "BeamBeamLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1554", 180, 96)
{
    beamloads::DrawLoads(Painter, Size, false, false);
}
