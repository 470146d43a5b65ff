// Design loads on a splice joint (PN-90).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1239", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, false, true);
}
