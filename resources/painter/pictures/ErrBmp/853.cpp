// Girder web, angle leg on the girder: end distance of the last row.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/853", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A12});
}
