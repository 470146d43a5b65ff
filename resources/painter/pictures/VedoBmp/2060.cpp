// Stiffener icon: both stiffeners.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2060", 33, 33)
{
    joint::DrawStiffeners(Painter, Size, 0);
}
