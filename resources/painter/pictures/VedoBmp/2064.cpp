// Column web stiffeners: the upper stiffener only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2064", 140, 110)
{
    joint::DrawStiffeners(Painter, Size, 1);
}
