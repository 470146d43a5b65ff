// Truss bar, angle in position 1 or 3: edge distance a2 too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/158", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A2});
}
