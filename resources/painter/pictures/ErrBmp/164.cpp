// Truss joint, channel bar or gusset plate on the chord: column spacing a3 too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/164", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A3});
}
