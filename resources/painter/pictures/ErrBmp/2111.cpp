// Rigid end-plate joints, EN 1993-1-8 bolt rules: bolts too close to the beam web.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2111", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::Web, beambeam::EnNames);
}
