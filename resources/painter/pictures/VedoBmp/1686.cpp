// The end plate of a rigid joint with a flange stiffener at the upper beam flange and no element at the lower one: its projections and width.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1686", 140, 110)
{
    rigid::DrawEndPlate(Painter, Size, rigid::Stiffener, rigid::None);
}
