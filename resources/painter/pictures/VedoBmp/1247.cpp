// Design loads on a splice joint (EN 1993-1-8).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1247", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, false, true);
}
