// Truss joint, channel bar or gusset plate on the chord: distance of the last row or column to the plate edge too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/165", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A22});
}
