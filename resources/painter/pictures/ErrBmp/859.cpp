// Girder web, angle leg on the beam web: end distance a1 of the first row.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/859", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A1});
}
