// The bolt distances of a flange cover plate on a channel, right member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1263", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, true, true, false});
}
