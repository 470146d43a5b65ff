// The haunch bracket at the lower beam flange: length, height, chamfer and its flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/953", 140, 110)
{
    rigid::DrawBracket(Painter, Size, false);
}
