// The design loads of the welded rigid joint at the column web: N, V and M at the joint.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2123", 140, 110)
{
    rigidreport::DrawLoads(Painter, Size, true, true, false);
}
