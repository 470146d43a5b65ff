// The flange elements of both beams of a symmetric welded joint: a bracket at the upper flange, no element at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1538", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::BothBeams, true, rigid::Bracket, rigid::None);
}
