// The bolt distances in the flange of a channel, left member, EN 1993-1-8 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/1258", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, false, true, true});
}
