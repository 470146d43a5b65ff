// Girder web: a single bolt in the connection to the beam.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/813", 200, 150)
{
    errbmp::DrawBoltedElement(Painter, Size, {errbmp::TElement::Plate, errbmp::TDim::Count});
}
