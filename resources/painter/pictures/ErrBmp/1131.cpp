// Column flange: bottom bolt row too close to the lower beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1131", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::BottomRow});
}
