// The title picture of the tube report for joint type 1.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/866", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 1);
}
