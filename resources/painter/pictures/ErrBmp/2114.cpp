// Rigid end-plate joints, EN 1993-1-8 bolt rules: bolts too close to the element at the upper beam flange.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2114", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::UpperStiff, beambeam::EnNames);
}
