// The flange elements of the right beam: a bracket at the upper flange, a bracket at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1524", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::RightBeam, false, rigid::Bracket, rigid::Bracket);
}
