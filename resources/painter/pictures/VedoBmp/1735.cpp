// The weld check point at the upper beam flange of a rigid joint with a stiffener at the upper flange and
// no element at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1735", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::None, 3);
}
