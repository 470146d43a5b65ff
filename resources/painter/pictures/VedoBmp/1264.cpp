// The bolt distances of a flange cover plate on a channel, right member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1264", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, true, true, true});
}
