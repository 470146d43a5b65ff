// Column flange: bolts too close to the beam end (a22, as the check names it).
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1132", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::BeamEnd}, "a22");
}
