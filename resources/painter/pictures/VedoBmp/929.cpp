// Brace 2 of the joint of type 0.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/929", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 0, tube::TMarks::Forces);
}
