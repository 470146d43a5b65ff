// The rigid joint's beam flange is wider than the column flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("ErrBmp/1903", 200, 150)
{
    rigidjoint::DrawWidths(Painter, Size, rigidjoint::TWidths::BeamWiderThanColumn);
}
