// The weld check point at the lower stiffener of a rigid joint with no element at the upper flange and
// a stiffener at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1743", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::None, rigid::Stiffener, 7);
}
