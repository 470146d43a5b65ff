// Girder web, angle leg on the girder: distance of the last column from the opposite edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/856", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A22});
}
