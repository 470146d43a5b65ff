// Characteristic loads on a front joint (EN 1993-1-8), as the loads dialog shows them.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1250", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, true, false, false);
}
