// The bolt distances in the web of the left beam of the splice, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/345", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::BeamWeb, false, false, false});
}
