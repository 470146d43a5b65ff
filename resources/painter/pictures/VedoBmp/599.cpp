// Design bar force on an angle in position 0 or 2.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/599", 220, 120)
{
    trussreport::DrawLoads(Painter, Size, trussreport::TBar::AngleHeelLeft, true);
}
