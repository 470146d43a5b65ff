// Girder web, EN bolt rules, fin plate: row spacing p1.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/968", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A}, "p1");
}
