// Column flange, fin plate: distance of the last column from the opposite edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1123", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A22});
}
