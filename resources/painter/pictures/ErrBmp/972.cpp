// Girder web, EN bolt rules, fin plate: distance e22 of the last column from the opposite edge.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/972", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A22}, "e22");
}
