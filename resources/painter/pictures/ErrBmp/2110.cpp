// Rigid end-plate joints, EN 1993-1-8 bolt rules: a bolt row at or below the lower beam flange too close to it.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2110", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::BelowLower, beambeam::EnNames);
}
