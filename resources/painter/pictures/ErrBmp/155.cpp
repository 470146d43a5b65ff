// Truss bar, angle in position 0 or 2: room beside the root of the other leg too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/155", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A22});
}
