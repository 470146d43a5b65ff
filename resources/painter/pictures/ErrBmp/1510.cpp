// Column web, EN bolt rules, angle leg on the beam web: end distance e1 of the first row.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1510", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A1}, "e1");
}
