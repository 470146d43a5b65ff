// The title picture of the tube report for joint type 0.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/867", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 0);
}
