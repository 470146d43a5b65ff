// The end plate of a rigid joint with no element at the upper beam flange and no element at the lower one: its projections and width.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1685", 140, 110)
{
    rigid::DrawEndPlate(Painter, Size, rigid::None, rigid::None);
}
