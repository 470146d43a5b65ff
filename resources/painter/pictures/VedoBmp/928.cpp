// Brace 2 of the joint of type 1.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/928", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 1, tube::TMarks::Forces);
}
