// The loads dialog's picture of the EN 1993-1-8 characteristic forces N, V and M of a bolted rigid joint at the column flange.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1137", 220, 88)
{
    rigidreport::DrawLoadsFitted(Painter, Size, false, false, true);
}
