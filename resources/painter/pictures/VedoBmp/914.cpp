// The chord of the joint of type 3.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/914", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 3);
}
