// Characteristic loads on a splice joint (PN-90), as the loads dialog shows them.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1237", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, false, false);
}
