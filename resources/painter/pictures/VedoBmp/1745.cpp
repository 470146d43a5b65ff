// The weld check point at the upper beam web of a rigid joint with no element at the upper flange and
// no element at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1745", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::None, rigid::None, 4);
}
