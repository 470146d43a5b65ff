// Truss bar (EN 1993-1-8), angle in position 1 or 3: end distance e1 too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/225", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A1}, "e1");
}
