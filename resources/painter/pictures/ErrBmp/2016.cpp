// Rigid end-plate joints, PN-90 bolt rules: the outer bolts too close to the edge of the column flange.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2016", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::ColumnEdge);
}
