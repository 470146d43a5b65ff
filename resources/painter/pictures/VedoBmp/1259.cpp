// The bolt distances in the flange of a channel, right member, PN-90 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/1259", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, true, true, false});
}
