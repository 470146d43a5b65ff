// Column web, EN bolt rules, angle leg on the column: edge distance e2 of the first column.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1505", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A2}, "e2");
}
