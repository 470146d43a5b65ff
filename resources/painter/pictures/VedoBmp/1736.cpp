// The weld check point at the upper beam web of a rigid joint with a stiffener at the upper flange and
// no element at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1736", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::None, 4);
}
