// Column flange, EN bolt rules, fin plate: edge distance e2 of the first column.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1221", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A2}, "e2");
}
