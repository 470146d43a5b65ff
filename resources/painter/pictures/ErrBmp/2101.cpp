// Rigid end-plate joints, EN 1993-1-8 bolt rules: the top bolt row too close to the upper plate edge.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2101", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::A1, beambeam::EnNames);
}
