// The gap s between the beam end and the column web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/376", 80, 48)
{
    joint::DrawGap(Painter, Size, joint::TSupport::ColumnWeb);
}
