// The bolt distances in the flange of an I or H section, right member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/267", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::Flange, true, false, true});
}
