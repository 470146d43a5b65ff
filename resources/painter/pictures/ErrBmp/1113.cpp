// Column flange, angle leg on the beam web: edge distance a2 of the first column.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1113", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::BeamLeg, errbmp::TDim::A2});
}
