// The picture of the tube loads dialog for joint type 2: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/885", 225, 112)
{
    tube::DrawTubeJoint(Painter, Size, 2, tube::TMarks::Forces);
}
