// The bolt distances of a flange cover plate on an I or H section, left member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/268", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, false, false, false});
}
