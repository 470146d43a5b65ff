// Truss bar, angle in position 1 or 3: room beside the root of the other leg too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/160", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A22});
}
