// The picture of the tube loads dialog for joint type 5: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/888", 225, 112)
{
    tube::DrawTubeJoint(Painter, Size, 5, tube::TMarks::Forces);
}
