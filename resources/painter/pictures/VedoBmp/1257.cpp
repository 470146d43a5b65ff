// The bolt distances in the flange of a channel, left member, PN-90 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/1257", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, false, true, false});
}
