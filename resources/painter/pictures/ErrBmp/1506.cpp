// Column web, EN bolt rules, angle leg on the column: column spacing p2.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1506", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A3}, "p2");
}
