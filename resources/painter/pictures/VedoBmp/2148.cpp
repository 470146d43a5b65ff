// The beam's cross-section without brackets, its neutral axis at z0.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2148", 140, 110)
{
    rigidreport::DrawSection(Painter, Size, false, false);
}
