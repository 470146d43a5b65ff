// Column flange, angle leg on the column: end distance a1 of the first row.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1102", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A1});
}
