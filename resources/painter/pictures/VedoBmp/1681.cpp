// The flange stiffener at the upper beam flange: length, height and chamfer.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1681", 140, 110)
{
    rigid::DrawFlangeStiffener(Painter, Size, true);
}
