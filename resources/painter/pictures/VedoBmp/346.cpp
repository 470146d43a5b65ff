// The bolt distances in the web of the left beam of the splice, EN 1993-1-8 marks.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/346", 140, 110)
{
    splicereport::DrawDistances(Painter, Size, {splicereport::TElement::BeamWeb, false, false, true});
}
