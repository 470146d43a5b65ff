// The beam's cross-section with a bracket at the lower flange, its neutral axis at z0.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/2146", 140, 110)
{
    rigidreport::DrawSection(Painter, Size, false, true);
}
