// Column web stiffeners: both stiffeners.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2063", 140, 110)
{
    joint::DrawStiffeners(Painter, Size, 0);
}
