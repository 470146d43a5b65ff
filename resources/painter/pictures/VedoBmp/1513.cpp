// The flange elements of the left beam of a joint that is not symmetric: no element at the upper flange, a bracket at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1513", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::LeftBeam, false, rigid::None, rigid::Bracket);
}
