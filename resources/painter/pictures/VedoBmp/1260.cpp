// The bolt distances in the flange of a channel, right member, EN 1993-1-8 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/1260", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, true, true, true});
}
