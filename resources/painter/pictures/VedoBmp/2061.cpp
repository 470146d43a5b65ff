// Stiffener icon: the upper stiffener only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2061", 33, 33)
{
    joint::DrawStiffeners(Painter, Size, 1);
}
