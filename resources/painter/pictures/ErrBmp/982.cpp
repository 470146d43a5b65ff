// Girder web, EN bolt rules, girder stiffener: last column e2 from the free edge.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/982", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A22}, "e2");
}
