// Beam-to-beam joint, PN-90 bolt rules: the outer bolts of a row of four too close to the inner ones.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2006", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::W2);
}
