// Splice: a single bolt in the web cover plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1605", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::Count});
}
