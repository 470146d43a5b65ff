// Web combo icon: no column web stiffeners.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/2059", 33, 33)
{
    joint::DrawStiffeners(Painter, Size, 3);
}
