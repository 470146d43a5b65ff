// The bolt distances in the flange of a channel, left member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1257", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::Flange, false, true, false});
}
