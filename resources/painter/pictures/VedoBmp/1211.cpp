// The gap g between the toes of the braces of a K joint.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1211", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 0, tube::TMarks::Gaps);
}
