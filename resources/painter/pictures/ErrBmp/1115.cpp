// Column flange, angle leg on the beam web: distance of the last column from the opposite edge.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1115", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A22});
}
