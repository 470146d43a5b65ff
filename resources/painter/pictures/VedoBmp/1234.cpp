// The lap length l_s of the splice in plan.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1234", 220, 150)
{
    platejoint::DrawLapPlan(Painter, Size);
}
