// The gusset plate of the truss-bar joint: its outline, height, length and corner cuts.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/413", 180, 140)
{
    trussreport::DrawGussetPlate(Painter, Size);
}
