// Column flange, EN bolt rules, fin plate: end distance e1 of the first row.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1218", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A1}, "e1");
}
