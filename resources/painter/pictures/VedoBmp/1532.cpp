// The flange elements of both beams of a symmetric bolted joint: a flange stiffener at the upper flange, a bracket at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1532", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::BothBeams, false, rigid::Stiffener, rigid::Bracket);
}
