// Rigid end-plate joints, PN-90 bolt rules: bolts too close to the element at the upper beam flange.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2014", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::UpperStiff);
}
