// The flange elements of the left beam of a joint that is not symmetric: a flange stiffener at the upper flange, a bracket at the lower one; an item of the flange-element list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1514", 60, 33)
{
    beamjoint::DrawSideItem(Painter, Size, beamjoint::LeftBeam, false, rigid::Stiffener, rigid::Bracket);
}
