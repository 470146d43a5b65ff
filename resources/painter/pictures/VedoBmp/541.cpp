// Title picture: a channel bar on the gusset plate.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/541", 120, 80)
{
    trussreport::DrawTitle(Painter, Size, trussreport::TBar::Channel);
}
