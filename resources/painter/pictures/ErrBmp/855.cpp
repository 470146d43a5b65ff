// Girder web, angle leg on the girder: column spacing a3.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/855", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A3});
}
