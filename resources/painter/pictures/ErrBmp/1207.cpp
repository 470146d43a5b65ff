// Column flange, EN bolt rules, angle leg on the column: distance e22 of the last column from the opposite edge.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1207", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A22}, "e22");
}
