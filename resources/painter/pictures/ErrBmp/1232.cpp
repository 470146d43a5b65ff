// Column flange, EN bolt spacings: fin-plate bolts too close to the beam end (e22).
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1232", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::BeamEnd}, "e22");
}
