// Brace 1 of the joint of type 5 with its angle.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/925", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 5, tube::TMarks::Gaps);
}
