// Splice, EN bolt rules (right beam): p2, bolts to the next column (horizontal spacing).
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1814", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A3, 2, 2}, "p2");
}
