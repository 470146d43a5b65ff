// Characteristic loads on a front joint (PN-90).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1243", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, true, false, false);
}
