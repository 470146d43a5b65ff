// Splice, PN-90 bolt rules (left beam): a2, bolts to the outer edge of the web cover plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1704", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A2, 2, 2});
}
