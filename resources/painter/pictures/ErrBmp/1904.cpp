// Rigid end-plate joints, PN-90 rules: the end plate thinner than the bolts need (t_p < t_min).
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/1904", 200, 150)
{
    beambeam::DrawPlateThickness(Painter, Size);
}
