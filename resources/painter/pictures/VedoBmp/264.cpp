// The bolt distances in the flange of an I or H section, left member, PN-90 marks.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/264", 140, 110)
{
    splice::DrawDistances(Painter, Size, {splice::TElement::Flange, false, false, false});
}
