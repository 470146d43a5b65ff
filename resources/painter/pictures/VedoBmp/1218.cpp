// Ravimok's About picture: the splice joint.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1218", 200, 150)
{
    platejoint::DrawJointIcon(Painter, Size, false);
}
