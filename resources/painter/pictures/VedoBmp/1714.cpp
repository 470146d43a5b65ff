// The weld check point at the lower beam flange of a rigid joint with a bracket at the upper flange and
// no element at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1714", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::None, 6);
}
