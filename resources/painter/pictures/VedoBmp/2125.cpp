// The characteristic loads of the welded rigid joint at the column web: N, V and M at the joint.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2125", 140, 110)
{
    rigidreport::DrawLoads(Painter, Size, true, true, true);
}
