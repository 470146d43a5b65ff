// Beam-to-beam joint, PN-90 bolt rules: the top bolt row too close to the upper plate edge.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2001", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::A1);
}
