// Rigid end-plate joints, EN 1993-1-8 bolt rules: the outer bolts too close to the edge of the column flange.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2116", 200, 150)
{
    beambeam::DrawEndPlate(Painter, Size, beambeam::TPlateDim::ColumnEdge, beambeam::EnNames);
}
