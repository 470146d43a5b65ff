// Dorvesk's loads dialog, PN-90: the design forces of both beams at a welded joint.
#include "BeamBeamLoadsSketch.h"

VEDO_PICTURE("VedoBmp/1557", 180, 96)
{
    beamloads::DrawLoads(Painter, Size, true, true);
}
