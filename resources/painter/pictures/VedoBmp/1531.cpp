// The flange elements of both beams of a symmetric bolted joint: no element at the upper flange, a bracket at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1531", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::BothBeams, false, rigid::None, rigid::Bracket);
}
