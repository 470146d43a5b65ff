// Column flange, EN bolt rules, angle leg on the beam web: edge distance e2 of the first column.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1213", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A2}, "e2");
}
