// The bolt distances of a flange cover plate on a channel, left member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1261", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, false, true, false});
}
