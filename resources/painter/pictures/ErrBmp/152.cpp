// Truss bar, angle in position 0 or 2: row spacing a too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/152", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A});
}
