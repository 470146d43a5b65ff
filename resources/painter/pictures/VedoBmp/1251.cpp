// Characteristic loads on a front joint (EN 1993-1-8).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1251", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, true, false, false);
}
