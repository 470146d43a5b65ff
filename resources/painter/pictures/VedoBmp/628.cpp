// The characteristic loads of both members of the splice, PN-90 report.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/628", 140, 110)
{
    splicereport::DrawLoads(Painter, Size, false);
}
