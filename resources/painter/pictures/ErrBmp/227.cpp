// Truss bar (EN 1993-1-8), angle in position 1 or 3: edge distance e2 too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/227", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A2}, "e2");
}
