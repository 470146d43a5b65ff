// The joined element of a splice joint.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1226", 180, 110)
{
    platejoint::DrawElement(Painter, Size, false);
}
