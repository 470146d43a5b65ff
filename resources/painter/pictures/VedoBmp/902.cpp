// The loads picture of the tube report for joint type 3: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/902", 260, 182)
{
    tube::DrawTubeJoint(Painter, Size, 3, tube::TMarks::Forces);
}
