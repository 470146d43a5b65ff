// Girder web, EN bolt rules, angle leg on the girder: end distance e12 of the last row.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/953", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A12}, "e12");
}
