// The loads picture of the tube report for joint type 6: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/900", 260, 182)
{
    tube::DrawTubeJoint(Painter, Size, 6, tube::TMarks::Forces);
}
