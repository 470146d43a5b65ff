// The loads dialog's picture of the PN-90/B-03200 design forces N, V and M of a welded rigid joint at the column flange.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1131", 220, 88)
{
    rigidreport::DrawLoadsFitted(Painter, Size, true, false, false);
}
