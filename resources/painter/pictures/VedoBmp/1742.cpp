// The weld check point at the lower beam flange of a rigid joint with no element at the upper flange and
// a stiffener at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1742", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::None, rigid::Stiffener, 6);
}
