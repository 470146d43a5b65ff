// Girder web, EN bolt rules, fin plate: end distance e12 of the last row.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/969", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A12}, "e12");
}
