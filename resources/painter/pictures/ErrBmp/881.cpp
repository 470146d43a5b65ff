// Girder stiffener: last row from the stiffener's bottom edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/881", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A12});
}
