// Splice, PN-90 bolt rules (left beam): a3, bolts to the next column (horizontal spacing).
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1705", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A3, 2, 2});
}
