// Rigid end-plate joints, EN 1993-1-8 bolt rules: a bolt row below the upper beam flange too close to it.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2108", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::BelowUpper, beambeam::EnNames);
}
