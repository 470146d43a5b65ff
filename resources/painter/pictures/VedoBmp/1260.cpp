// The bolt distances in the flange of a channel, right member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1260", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::Flange, true, true, true});
}
