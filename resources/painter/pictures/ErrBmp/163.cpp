// Truss joint, channel bar or gusset plate on the chord: edge distance a2 too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/163", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A2});
}
