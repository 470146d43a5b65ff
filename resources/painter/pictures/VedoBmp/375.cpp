// The gap s between the beam end and the column flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/375", 80, 48)
{
    joint::DrawGap(Painter, Size, joint::TSupport::ColumnFlange);
}
