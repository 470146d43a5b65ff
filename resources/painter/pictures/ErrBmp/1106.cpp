// Column flange, angle leg on the column: column spacing a3.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1106", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A3});
}
