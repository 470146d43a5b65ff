// Girder stiffener: first row from the stiffener's top edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/879", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A1});
}
