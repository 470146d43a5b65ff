// Beam-to-beam joint, PN-90 bolt rules: a bolt row above the upper beam flange too close to it.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2007", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::AboveUpper);
}
