// Beam-to-beam joint, PN-90 bolt rules: bolt rows too close to each other.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2003", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::Spacing);
}
