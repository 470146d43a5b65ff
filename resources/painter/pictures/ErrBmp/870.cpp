// Girder web, fin plate: edge distance a2 of the first column.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/870", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::A2});
}
