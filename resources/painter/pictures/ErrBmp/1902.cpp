// The rigid joint's end plate is wider than the column flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("ErrBmp/1902", 200, 150)
{
    rigidjoint::DrawWidths(Painter, Size, rigidjoint::TWidths::PlateWiderThanColumn);
}
