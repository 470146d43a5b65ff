// The weld check point at the upper beam web of a rigid joint with a stiffener at the upper flange and
// a bracket at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1717", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::Bracket, 4);
}
