// Girder web, EN bolt rules, girder stiffener: column spacing p2.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/983", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A3}, "p2");
}
