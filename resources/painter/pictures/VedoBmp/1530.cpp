// The flange elements of both beams of a symmetric bolted joint: a bracket at the upper flange, a flange stiffener at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1530", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::BothBeams, false, rigid::Bracket, rigid::Stiffener);
}
