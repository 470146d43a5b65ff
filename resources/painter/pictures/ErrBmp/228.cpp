// Truss bar (EN 1993-1-8), angle in position 1 or 3: pitch p2 across the force too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/228", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A3}, "p2");
}
