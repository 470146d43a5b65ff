// Column flange, EN bolt rules, fin plate: column spacing p2.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1222", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A3}, "p2");
}
