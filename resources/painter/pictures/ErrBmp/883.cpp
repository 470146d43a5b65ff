// Girder stiffener: column spacing.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/883", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A3});
}
