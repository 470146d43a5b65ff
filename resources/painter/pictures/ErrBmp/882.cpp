// Girder stiffener: last column from the free edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/882", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A22});
}
