// The loads dialog's picture of the PN-90/B-03200 design forces N, V and M of a bolted rigid joint at the column web.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2118", 220, 88)
{
    rigidreport::DrawLoadsFitted(Painter, Size, false, true, false);
}
