// Column flange, EN bolt rules, angle leg on the column: end distance e1 of the first row.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1202", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A1}, "e1");
}
