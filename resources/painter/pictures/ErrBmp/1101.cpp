// Column flange: outer bolts too close to the flange edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1101", 200, 150)
{
    errbmp::DrawColumnPlan(Painter, Size, errbmp::TPlan::FlangeEdge);
}
