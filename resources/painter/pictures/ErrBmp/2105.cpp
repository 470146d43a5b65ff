// Rigid end-plate joints, EN 1993-1-8 bolt rules: the two bolts of a row too close to each other.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2105", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::W1, beambeam::EnNames);
}
