// The title picture of the tube report for joint type 2.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/865", 120, 84)
{
    tube::DrawTubeJoint(Painter, Size, 2);
}
