// Girder web, EN bolt rules, girder stiffener: first column from the girder web, across the gap.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/984", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A2}, "s+e2");
}
