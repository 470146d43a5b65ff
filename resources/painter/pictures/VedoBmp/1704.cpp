// The weld check point at the upper beam flange of a rigid joint with a bracket at the upper flange and
// a stiffener at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1704", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::Stiffener, 3);
}
