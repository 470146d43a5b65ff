// Rigid end-plate joints, EN 1993-1-8 bolt rules: the outer bolts too close to the side edge of the plate.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2104", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::A2, beambeam::EnNames);
}
