// Characteristic loads on a splice joint with two plates (EN 1993-1-8).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1250", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, true, false);
}
