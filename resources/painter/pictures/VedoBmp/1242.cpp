// Characteristic loads on a front joint (PN-90), as the loads dialog shows them.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1242", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, true, false, false);
}
