// The design loads of the bolted rigid joint at the column web: N, V and M at the joint.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2119", 140, 110)
{
    rigidreport::DrawLoads(Painter, Size, false, true, false);
}
