// The bolts of the splice in plan, PN-90 names.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1221", 220, 150)
{
    platejoint::DrawLapPlan(Painter, Size);
}
