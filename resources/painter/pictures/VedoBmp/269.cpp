// The bolt distances of a flange cover plate on an I or H section, left member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/269", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, false, false, true});
}
