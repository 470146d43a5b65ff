// Column flange, EN bolt rules, angle leg on the column: row spacing p.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1203", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A}, "p");
}
