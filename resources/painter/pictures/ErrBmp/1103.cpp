// Column flange, angle leg on the column: row spacing a.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1103", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A});
}
