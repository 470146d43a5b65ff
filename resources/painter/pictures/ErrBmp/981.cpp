// Girder web, EN bolt rules, girder stiffener: last row e12 from the stiffener's bottom edge.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/981", 200, 150)
{
    errbmp::DrawBoltedElementNamed(Painter, Size, {errbmp::TElement::Stiffener, errbmp::TDim::A12}, "e12");
}
