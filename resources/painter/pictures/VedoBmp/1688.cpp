// The end plate of a rigid joint with a flange stiffener at the upper beam flange and a flange stiffener at the lower one: its projections and width.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1688", 140, 110)
{
    rigid::DrawEndPlate(Painter, Size, rigid::Stiffener, rigid::Stiffener);
}
