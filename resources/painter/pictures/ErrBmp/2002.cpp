// Beam-to-beam joint, PN-90 bolt rules: the last bolt row too close to the lower plate edge.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2002", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::A11);
}
