// Characteristic loads on a splice joint (EN 1993-1-8).
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1248", 220, 120)
{
    platejoint::DrawLoads(Painter, Size, false, false, false);
}
