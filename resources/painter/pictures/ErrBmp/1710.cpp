// Splice, PN-90 bolt rules (right beam): a1, bolts to the top edge of the web cover plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1710", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A1, 2, 2});
}
