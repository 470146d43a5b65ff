// The chord of the joint of type 0.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/917", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 0);
}
