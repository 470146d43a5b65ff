// Splice, EN bolt rules (right beam): e22, bolts to the beam end.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1815", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::BeamEnd, 2, 2}, "e22");
}
