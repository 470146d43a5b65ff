// The weld check point at the upper bracket flange of a rigid joint with a bracket at the upper flange and
// a bracket at the lower one.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/1694", 140, 110)
{
    rigidreport::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::Bracket, 0);
}
