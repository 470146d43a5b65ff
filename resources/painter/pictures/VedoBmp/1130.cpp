// The characteristic loads of the bolted rigid joint at the column flange: N, V and M at the joint.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1130", 140, 110)
{
    rigidreport::DrawLoads(Painter, Size, false, false, true);
}
