// Truss bar (EN 1993-1-8), angle in position 0 or 2: pitch p2 across the force too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/224", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A3}, "p2");
}
