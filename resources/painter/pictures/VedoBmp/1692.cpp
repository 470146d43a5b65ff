// The end plate of a rigid joint with a flange stiffener at the upper beam flange and a haunch bracket at the lower one: its projections and width.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1692", 140, 110)
{
    rigid::DrawEndPlate(Painter, Size, rigid::Stiffener, rigid::Bracket);
}
