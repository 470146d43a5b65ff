// Girder web, EN bolt rules, angle leg on the girder: column spacing p2.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/955", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::SupportLeg, errbmp::TDim::A3}, "p2");
}
