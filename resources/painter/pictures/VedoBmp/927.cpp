// Brace 2 of the joint of type 2.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/927", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 2, tube::TMarks::Forces);
}
