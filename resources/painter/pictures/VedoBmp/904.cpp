// The loads picture of the tube report for joint type 1: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/904", 260, 182)
{
    tube::DrawTubeJoint(Painter, Size, 1, tube::TMarks::Forces);
}
