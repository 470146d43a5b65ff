// The flange elements of the right beam: a bracket at the upper flange, no element at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1520", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::RightBeam, false, rigid::Bracket, rigid::None);
}
