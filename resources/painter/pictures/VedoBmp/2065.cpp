// Column web stiffeners: the lower stiffener only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2065", 140, 110)
{
    joint::DrawStiffeners(Painter, Size, 2);
}
