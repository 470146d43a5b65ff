// Beam-to-beam joint, PN-90 bolt rules: a bolt row below the upper beam flange too close to it.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2008", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::BelowUpper);
}
