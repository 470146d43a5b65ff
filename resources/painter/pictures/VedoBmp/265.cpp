// The bolt distances in the flange of an I or H section, left member, EN 1993-1-8 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/265", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, false, false, true});
}
