// Brace 1 of the joint of type 2 with its angle.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/923", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 2, tube::TMarks::Gaps);
}
