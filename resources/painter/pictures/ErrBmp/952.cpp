// Girder web, EN bolt rules, angle leg on the girder: row spacing p.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/952", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A}, "p");
}
