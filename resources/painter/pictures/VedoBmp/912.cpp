// The chord of the joint of type 6.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/912", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 6);
}
