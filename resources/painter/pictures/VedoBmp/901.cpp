// The loads picture of the tube report for joint type 4: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/901", 260, 182)
{
    tube::DrawTubeJoint(Painter, Size, 4, tube::TMarks::Forces);
}
