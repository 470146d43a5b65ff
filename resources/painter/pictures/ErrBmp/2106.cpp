// Rigid end-plate joints, EN 1993-1-8 bolt rules: the outer bolts of a row of four too close to the inner ones.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2106", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::W2, beambeam::EnNames);
}
