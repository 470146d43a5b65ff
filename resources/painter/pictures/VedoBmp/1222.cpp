// The bolts of the splice in plan, EN 1993-1-8 names.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1222", 220, 150)
{
    platejoint::DrawLapPlan(Painter, Size);
}
