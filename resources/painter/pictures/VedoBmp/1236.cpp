// The bolt distances of the lap in plan, EN 1993-1-8 names.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1236", 220, 150)
{
    platejoint::DrawLapPlan(Painter, Size);
    sketch::DrawLabel(Painter, "d", QPointF(8, 140), 8, sketch::DimensionInk);
}
