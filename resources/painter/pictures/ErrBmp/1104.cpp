// Column flange, angle leg on the column: end distance of the last row.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1104", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A12});
}
