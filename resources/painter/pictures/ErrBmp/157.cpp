// Truss bar, angle in position 1 or 3: row spacing a too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/157", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A});
}
