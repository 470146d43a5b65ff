// Column flange, fin plate: edge distance a2 of the first column.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1121", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A2});
}
