// The loads picture of the tube report for joint type 2: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/903", 260, 182)
{
    tube::DrawTubeJoint(Painter, Size, 2, tube::TMarks::Forces);
}
