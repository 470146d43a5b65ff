// Truss bar, angle in position 0 or 2: edge distance a2 too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/153", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A2});
}
