// Girder stiffener: first column from the girder web.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/884", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A2});
}
