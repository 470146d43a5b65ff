// Column flange, fin plate: end distance a1 of the first row.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1118", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A1});
}
