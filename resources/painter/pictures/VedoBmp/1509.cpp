// The flange elements of the left beam of a joint that is not symmetric: no element at the upper flange, a flange stiffener at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1509", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::LeftBeam, false, rigid::None, rigid::Stiffener);
}
