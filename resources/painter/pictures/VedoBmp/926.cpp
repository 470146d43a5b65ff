// Brace 2 of the joint of type 3.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/926", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 3, tube::TMarks::Forces);
}
