// Splice, EN bolt rules (right beam): e2, bolts to the outer edge of the web cover plate.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1813", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A2, 2, 2}, "e2");
}
