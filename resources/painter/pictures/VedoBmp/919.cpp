// The post of the joint of type 5.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/919", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 5, tube::TMarks::Forces);
}
