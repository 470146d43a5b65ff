// The title picture of the tube report for joint type 5.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/868", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 5);
}
