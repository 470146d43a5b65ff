// Rigid end-plate joints, EN 1993-1-8 bolt rules: the bottom bolt row too close to the lower plate edge.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2102", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::A11, beambeam::EnNames);
}
