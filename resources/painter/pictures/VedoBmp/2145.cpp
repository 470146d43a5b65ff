// The beam's cross-section with brackets at both flanges, its neutral axis at z0.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2145", 140, 110)
{
    rigidreport::DrawSection(Painter, Size, true, true);
}
