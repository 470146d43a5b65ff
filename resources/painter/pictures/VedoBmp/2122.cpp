// The loads dialog's picture of the PN-90/B-03200 design forces N, V and M of a welded rigid joint at the column web.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2122", 220, 88)
{
    rigidreport::DrawLoadsFitted(Painter, Size, true, true, false);
}
