// Girder web, fin plate: distance of the last column from the opposite edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/872", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A22});
}
