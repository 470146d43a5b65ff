// Beam-to-beam joint, PN-90 bolt rules: a bolt row above the lower beam flange too close to it.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2009", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::AboveLower);
}
