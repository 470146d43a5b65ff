// Design bar force on an angle in position 1 or 3.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/607", 220, 120)
{
    trussreport::DrawLoads(Painter, Size, trussreport::TBar::AngleHeelRight, true);
}
