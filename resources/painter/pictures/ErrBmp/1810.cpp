// Splice, EN bolt rules (right beam): e1, bolts to the top edge of the web cover plate.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1810", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A1, 2, 2}, "e1");
}
