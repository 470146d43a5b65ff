// The bolt distances in the flange of an I or H section, right member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/266", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::Flange, true, false, false});
}
