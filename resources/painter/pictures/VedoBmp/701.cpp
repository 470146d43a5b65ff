// The scheme of the rigid joint with the beam's forces N, V and M at the end plate.
#include "RigidReportSketch.h"

VEDO_PICTURE("VedoBmp/701", 140, 110)
{
    rigidreport::DrawScheme(Painter, Size);
}
