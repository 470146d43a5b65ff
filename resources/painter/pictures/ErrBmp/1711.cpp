// Splice, PN-90 bolt rules (right beam): a, bolts to the next row (vertical spacing).
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1711", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A, 2, 2});
}
