// Truss bar (EN 1993-1-8), angle in position 0 or 2: end distance e1 too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/221", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A1}, "e1");
}
