// Column flange, fin plate: end distance of the last row.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1120", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A12});
}
