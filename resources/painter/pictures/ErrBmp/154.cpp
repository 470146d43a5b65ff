// Truss bar, angle in position 0 or 2: column spacing a3 too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/154", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A3});
}
