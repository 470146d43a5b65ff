// Column flange, angle leg on the column: distance of the last column from the opposite edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1107", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A22});
}
