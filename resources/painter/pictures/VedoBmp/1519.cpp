// The flange elements of the right beam: a flange stiffener at the upper flange, a flange stiffener at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1519", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::RightBeam, false, rigid::Stiffener, rigid::Stiffener);
}
