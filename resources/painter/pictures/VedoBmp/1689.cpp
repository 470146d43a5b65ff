// The end plate of a rigid joint with a haunch bracket at the upper beam flange and no element at the lower one: its projections and width.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1689", 140, 110)
{
    rigid::DrawEndPlate(Painter, Size, rigid::Bracket, rigid::None);
}
