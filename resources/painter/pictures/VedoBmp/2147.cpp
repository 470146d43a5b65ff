// The beam's cross-section with a bracket at the upper flange, its neutral axis at z0.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2147", 140, 110)
{
    rigidreport::DrawSection(Painter, Size, true, false);
}
