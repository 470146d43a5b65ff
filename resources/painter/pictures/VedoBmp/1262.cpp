// The bolt distances of a flange cover plate on a channel, left member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1262", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, false, true, true});
}
