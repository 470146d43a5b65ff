// Girder web, EN bolt rules: bolts too close to the beam end.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/989", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::BeamEnd}, "e2");
}
