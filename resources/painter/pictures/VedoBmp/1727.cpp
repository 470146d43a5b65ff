// The weld check point at the lower bracket flange of a rigid joint with no element at the upper flange and
// a bracket at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1727", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::None, rigid::Bracket, 9);
}
