// The end plate's projection above the upper beam flange is too short for the flange weld.
#include "RigidJointSketch.h"

VEDO_PICTURE("ErrBmp/1913", 200, 150)
{
    rigidjoint::DrawProjection(Painter, Size, true);
}
