// Girder web, angle leg on the girder: row spacing a.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/852", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A});
}
