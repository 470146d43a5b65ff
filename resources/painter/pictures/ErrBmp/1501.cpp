// Column web, EN bolt rules: outer bolts too close to the column flanges.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1501", 200, 150)
{
    errbmp::DrawColumnPlanNamed(Painter, Size, errbmp::TPlan::WebFlange, "e2");
}
