// Column flange: top bolt row too close to the upper beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1130", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::TopRow});
}
