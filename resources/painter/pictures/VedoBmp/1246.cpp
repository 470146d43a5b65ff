// Design loads on a splice joint (EN 1993-1-8), as the loads dialog shows them.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1246", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, false, true);
}
