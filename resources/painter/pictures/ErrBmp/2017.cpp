// Rigid end-plate joints, PN-90 bolt rules: bolts too close to the column web.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2017", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::ColumnWeb);
}
