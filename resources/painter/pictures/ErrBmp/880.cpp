// Girder stiffener: row spacing.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/880", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A});
}
