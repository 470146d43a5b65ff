// The flange elements of the right beam: a bracket at the upper flange, a flange stiffener at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1521", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::RightBeam, false, rigid::Bracket, rigid::Stiffener);
}
