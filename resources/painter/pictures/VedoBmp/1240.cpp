// Characteristic loads on a splice joint (PN-90).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1240", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, false, false);
}
