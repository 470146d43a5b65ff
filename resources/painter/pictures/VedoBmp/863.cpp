// The title picture of the tube report for joint type 4.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/863", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 4);
}
