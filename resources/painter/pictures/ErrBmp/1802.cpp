// Splice, EN bolt rules (left beam): p, bolts to the next row (vertical spacing).
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1802", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A, 2, 2}, "p");
}
