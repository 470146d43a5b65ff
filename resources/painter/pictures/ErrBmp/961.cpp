// Girder web, EN bolt rules, angle leg on the beam web: end distance e12 of the last row.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/961", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A12}, "e12");
}
