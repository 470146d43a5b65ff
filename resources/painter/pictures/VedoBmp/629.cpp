// The design loads of both members of the splice, EN 1993-1-8 report.
#include "SpliceReportSketch.h"

VEDO_PICTURE("VedoBmp/629", 140, 110)
{
    splicereport::DrawLoads(Painter, Size, true);
}
