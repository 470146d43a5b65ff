// The joined element of a front joint and its thickness t2.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1229", 180, 110)
{
    platejoint::DrawElement(Painter, Size, true);
}
