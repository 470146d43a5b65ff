// Stiffener icon: the lower stiffener only.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2062", 33, 33)
{
    joint::DrawStiffeners(Painter, Size, 2);
}
