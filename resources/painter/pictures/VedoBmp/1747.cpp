// The weld check point at the lower beam flange of a rigid joint with no element at the upper flange and
// no element at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1747", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::None, rigid::None, 6);
}
