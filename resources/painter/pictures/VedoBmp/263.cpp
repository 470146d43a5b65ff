// The bolt distances of the web cover plate on the right member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/263", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::WebPlate, true, false, true});
}
