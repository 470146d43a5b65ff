// The bolt distances of a flange cover plate on an I or H section, right member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/270", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::FlangePlate, true, false, false});
}
