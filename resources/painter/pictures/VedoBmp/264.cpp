// The bolt distances in the flange of an I or H section, left member, PN-90 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/264", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::Flange, false, false, false});
}
