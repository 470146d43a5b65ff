// Column web: outer bolts too close to the column flanges.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1401", 200, 150)
{
    errbmp::DrawColumnPlan(Painter, Size, errbmp::TPlan::WebFlange);
}
