// Brace 1 of the joint of type 0 with its angle.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/924", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 0, tube::TMarks::Gaps);
}
