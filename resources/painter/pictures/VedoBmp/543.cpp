// Title picture: a hollow-section bar welded to the gusset plate.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/543", 120, 80)
{
    trussreport::DrawTitle(Painter, Size, trussreport::TBar::Hollow);
}
