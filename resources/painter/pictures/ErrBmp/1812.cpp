// Splice, EN bolt rules (right beam): e12, bolts to the bottom edge of the web cover plate.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1812", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A12, 2, 2}, "e12");
}
