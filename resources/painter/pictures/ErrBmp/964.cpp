// Girder web, EN bolt rules, angle leg on the beam web: distance e22 of the last column from the opposite edge.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/964", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A22}, "e22");
}
