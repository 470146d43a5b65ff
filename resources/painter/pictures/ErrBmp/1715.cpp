// Splice, PN-90 bolt rules (right beam): a22, bolts to the beam end.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1715", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::BeamEnd, 2, 2});
}
