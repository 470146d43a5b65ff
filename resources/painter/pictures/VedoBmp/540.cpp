// Title picture: an angle bar in position 0 or 2 on the gusset plate.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/540", 120, 80)
{
    trussreport::DrawTitle(Painter, Size, trussreport::TBar::AngleHeelLeft);
}
