// The loads picture of the tube report for joint type 0: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/905", 260, 182)
{
    tube::DrawTubeJoint(Painter, Size, 0, tube::TMarks::Forces);
}
