// Girder web, EN bolt rules, girder stiffener: row spacing p1.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/980", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A}, "p1");
}
