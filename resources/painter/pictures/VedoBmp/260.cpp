// The bolt distances of the web cover plate on the left member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/260", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::WebPlate, false, false, false});
}
