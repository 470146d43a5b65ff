// The design loads of both members of the splice, PN-90 report.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/627", 140, 110)
{
    splicereport::DrawLoads(Painter, Size, true);
}
