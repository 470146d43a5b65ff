// Column flange, EN bolt spacings: fin-plate bolts too close to the beam end.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1232", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::BeamEnd});
}
