// The loads dialog's picture of the PN-90/B-03200 characteristic forces N, V and M of a bolted rigid joint at the column web.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2120", 220, 88)
{
    rigidreport::DrawLoadsFitted(Painter, Size, false, true, true);
}
