// Girder web, angle leg on the beam web: row spacing a.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/860", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A});
}
