// The end plate's projection below the lower beam flange is too short for the flange weld.
#include "RigidJointSketch.h"

VEDO_PICTURE("ErrBmp/1914", 200, 150)
{
    rigidjoint::DrawProjection(Painter, Size, false);
}
