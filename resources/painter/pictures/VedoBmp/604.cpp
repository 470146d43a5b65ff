// Characteristic bar force on a channel or hollow-section bar.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/604", 220, 120)
{
    trussreport::DrawLoads(Painter, Size, trussreport::TBar::Channel, false);
}
