// Rigid end-plate joints, EN 1993-1-8 bolt rules: a bolt row above the upper beam flange too close to it.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2107", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::AboveUpper, beambeam::EnNames);
}
