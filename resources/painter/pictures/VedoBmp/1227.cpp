// The joined element of a front joint.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1227", 180, 110)
{
    platejoint::DrawElement(Painter, Size, true);
}
