// Beam-to-beam joint, PN-90 bolt rules: bolts too close to the lower flange stiffener.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2013", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::LowerStiff);
}
