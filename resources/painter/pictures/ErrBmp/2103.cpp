// Rigid end-plate joints, EN 1993-1-8 bolt rules: bolt rows too close to each other.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2103", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::Spacing, beambeam::EnNames);
}
