// Beam-to-beam joint, PN-90 bolt rules: outer bolts too close to the side edge of the plate.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2004", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::A2);
}
