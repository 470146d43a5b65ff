// Truss joint, channel bar or gusset plate on the chord: end distance a1 of the first row too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/161", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A1});
}
