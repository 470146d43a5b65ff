// The flange elements of both beams of a symmetric bolted joint: a flange stiffener at the upper flange, a flange stiffener at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1528", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::BothBeams, false, rigid::Stiffener, rigid::Stiffener);
}
