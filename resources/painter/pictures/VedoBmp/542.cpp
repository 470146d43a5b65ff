// Title picture: an angle bar in position 1 or 3 on the gusset plate.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/542", 120, 80)
{
    trussreport::DrawTitle(Painter, Size, trussreport::TBar::AngleHeelRight);
}
