// Column web, angle leg on the column: edge distance a2 of the first column.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1405", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A2});
}
