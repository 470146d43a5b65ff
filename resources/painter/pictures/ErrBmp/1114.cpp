// Column flange, angle leg on the beam web: column spacing a3.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1114", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A3});
}
