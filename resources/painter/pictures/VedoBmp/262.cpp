// The bolt distances of the web cover plate on the right member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/262", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::WebPlate, true, false, false});
}
