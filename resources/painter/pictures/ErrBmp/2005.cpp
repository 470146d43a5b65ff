// Beam-to-beam joint, PN-90 bolt rules: the two bolts of a row too close to each other.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2005", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::W1);
}
