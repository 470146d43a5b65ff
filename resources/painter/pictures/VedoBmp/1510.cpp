// The flange elements of the left beam of a joint that is not symmetric: a flange stiffener at the upper flange, a flange stiffener at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1510", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::LeftBeam, false, rigid::Stiffener, rigid::Stiffener);
}
