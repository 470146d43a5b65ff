// The report's title picture of the rigid joint of a beam to a column web.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2094", 140, 110)
{
    rigidreport::DrawTitle(Painter, Size, true);
}
