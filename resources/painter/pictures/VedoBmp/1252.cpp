// Design loads on a front joint (EN 1993-1-8).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1252", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, true, false, true);
}
