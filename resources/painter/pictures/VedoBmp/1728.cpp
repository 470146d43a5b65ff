// The weld check point at the upper stiffener of a rigid joint with a stiffener at the upper flange and
// a stiffener at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1728", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::Stiffener, 2);
}
