// Girder web, EN bolt rules, girder stiffener: first row e1 from the stiffener's top edge.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/979", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A1}, "e1");
}
