// The joined element of a splice joint and its thickness t2.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1228", 180, 110)
{
    platejoint::DrawElement(Painter, Size, false);
}
