// Column flange: flange narrower than the two angle legs.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1051", 200, 150)
{
    errbmp::DrawColumnPlan(Painter, Size, errbmp::TPlan::FlangeWidth);
}
