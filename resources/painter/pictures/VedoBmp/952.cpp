// The haunch bracket at the upper beam flange: length, height, chamfer and its flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/952", 140, 110)
{
    rigid::DrawBracket(Painter, Size, true);
}
