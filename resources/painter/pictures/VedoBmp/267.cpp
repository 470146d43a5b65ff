// The bolt distances in the flange of an I or H section, right member, EN 1993-1-8 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/267", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, true, false, true});
}
