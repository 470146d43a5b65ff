// Truss bar, angle in position 0 or 2: end distance a1 of the first row too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/151", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A1});
}
