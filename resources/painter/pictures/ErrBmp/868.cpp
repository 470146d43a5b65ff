// Girder web, fin plate: row spacing a.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/868", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A});
}
