// The rigid joint's end plate is narrower than the beam flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("ErrBmp/1901", 200, 150)
{
    rigidjoint::DrawWidths(Painter, Size, rigidjoint::TWidths::PlateNarrowerThanBeam);
}
