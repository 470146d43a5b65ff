// The bolt distances of a flange cover plate on an I or H section, right member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/271", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, true, false, true});
}
