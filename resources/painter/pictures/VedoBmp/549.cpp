// The report's title picture of the rigid joint of a beam to a column flange.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/549", 140, 110)
{
    rigidreport::DrawTitle(Painter, Size, false);
}
