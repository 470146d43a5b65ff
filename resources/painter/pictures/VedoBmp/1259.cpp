// The bolt distances in the flange of a channel, right member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1259", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::Flange, true, true, false});
}
