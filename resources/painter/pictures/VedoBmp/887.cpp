// The picture of the tube loads dialog for joint type 0: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/887", 225, 112)
{
    tube::DrawTubeJoint(Painter, Size, 0, tube::TMarks::Forces);
}
