// Beam-to-beam joint, PN-90 bolt rules: a bolt row at or below the lower beam flange too close to it.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2010", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::BelowLower);
}
