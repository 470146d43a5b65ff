// Splice, PN-90 bolt rules (right beam): a12, bolts to the bottom edge of the web cover plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1712", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A12, 2, 2});
}
