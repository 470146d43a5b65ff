// The chord of the joint of type 2.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/915", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 2);
}
