// The design loads of the welded rigid joint at the column flange: N, V and M at the joint.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1132", 140, 110)
{
    rigidreport::DrawLoads(Painter, Size, true, false, false);
}
