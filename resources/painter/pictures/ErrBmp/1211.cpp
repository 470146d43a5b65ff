// Column flange, EN bolt rules, angle leg on the beam web: row spacing p.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1211", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A}, "p");
}
