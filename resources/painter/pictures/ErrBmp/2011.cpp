// Beam-to-beam joint, PN-90 bolt rules: bolts too close to the beam web.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2011", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::Web);
}
