// Truss bar (EN 1993-1-8), angle in position 0 or 2: pitch p1 along the force too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/222", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A}, "p1");
}
