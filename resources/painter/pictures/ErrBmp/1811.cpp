// Splice, EN bolt rules (right beam): p, bolts to the next row (vertical spacing).
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1811", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A, 2, 2}, "p");
}
