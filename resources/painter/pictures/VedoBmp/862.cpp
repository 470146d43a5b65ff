// The title picture of the tube report for joint type 6.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/862", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 6);
}
