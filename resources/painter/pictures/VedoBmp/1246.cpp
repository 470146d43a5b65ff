// Characteristic loads on a front joint with two plates (PN-90).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1246", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, true, true, false);
}
