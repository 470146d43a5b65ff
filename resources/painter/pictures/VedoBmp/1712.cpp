// The weld check point at the upper beam web of a rigid joint with a bracket at the upper flange and
// no element at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1712", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::None, 4);
}
