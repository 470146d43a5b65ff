// The chord of the joint of type 4.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/913", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 4);
}
