// The chord of the joint of type 1.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/916", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 1);
}
