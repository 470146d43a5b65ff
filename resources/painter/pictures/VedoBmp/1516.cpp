// The flange elements of the right beam: no element at the upper flange, no element at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1516", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::RightBeam, false, rigid::None, rigid::None);
}
