// The flat-plate chord under the gusset plate: thickness and height.
#include "TrussReportSketch.h"

VEDO_PICTURE("VedoBmp/748", 140, 110)
{
    trussreport::DrawChordPlate(Painter, Size);
}
