// Column flange, EN bolt rules: outer bolts too close to the flange edge.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1201", 200, 150)
{
    errbmp::DrawColumnPlanNamed(Painter, Size, errbmp::TPlan::FlangeEdge, "e22");
}
