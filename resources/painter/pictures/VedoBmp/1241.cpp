// Design loads on a splice joint with two plates (PN-90).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1241", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, true, true);
}
