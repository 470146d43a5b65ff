// Truss bar, angle in position 1 or 3: column spacing a3 too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/159", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A3});
}
