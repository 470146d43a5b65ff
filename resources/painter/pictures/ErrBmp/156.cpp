// Truss bar, angle in position 1 or 3: end distance a1 of the first row too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/156", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A1});
}
