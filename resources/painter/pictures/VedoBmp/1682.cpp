// The flange stiffener at the lower beam flange: length, height and chamfer.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1682", 140, 110)
{
    rigid::DrawFlangeStiffener(Painter, Size, false);
}
