// The bolt distances of the lap in plan, PN-90 names.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1235", 220, 150)
{
    platejoint::DrawLapPlan(Painter, Size);
}
