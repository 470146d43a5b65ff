// Truss joint, channel bar or gusset plate on the chord: row spacing a too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/162", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A});
}
