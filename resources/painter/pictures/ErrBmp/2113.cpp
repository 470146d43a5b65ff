// Rigid end-plate joints, EN 1993-1-8 bolt rules: bolts too close to the lower flange stiffener.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2113", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::LowerStiff, beambeam::EnNames);
}
