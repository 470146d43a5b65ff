// The loads picture of the tube report for joint type 5: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/906", 260, 182)
{
    tube::DrawTubeJoint(Painter, Size, 5, tube::TMarks::Forces);
}
