// The title picture of the tube report for joint type 3.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/864", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 3);
}
