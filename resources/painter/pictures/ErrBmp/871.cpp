// Girder web, fin plate: column spacing a3.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/871", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A3});
}
