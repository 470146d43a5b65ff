// The bolt distances in the web of the left beam of the splice, PN-90 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/345", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::BeamWeb, false, false, false});
}
