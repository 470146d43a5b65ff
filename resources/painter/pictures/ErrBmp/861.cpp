// Girder web, angle leg on the beam web: end distance of the last row.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/861", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A12});
}
