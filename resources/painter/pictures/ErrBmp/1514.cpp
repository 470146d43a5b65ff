// Column web, EN bolt rules, angle leg on the beam web: column spacing p2.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1514", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A3}, "p2");
}
