// The flange elements of both beams of a symmetric bolted joint: no element at the upper flange, no element at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1525", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::BothBeams, false, rigid::None, rigid::None);
}
