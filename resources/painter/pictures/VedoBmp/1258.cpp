// The bolt distances in the flange of a channel, left member, EN 1993-1-8 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1258", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::Flange, false, true, true});
}
