// The bolt distances in the flange of an I or H section, right member, PN-90 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/266", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, true, false, false});
}
