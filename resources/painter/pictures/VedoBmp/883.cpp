// The picture of the tube loads dialog for joint type 4: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/883", 225, 112)
{
    tube::DrawTubeJoint(Painter, Size, 4, tube::TMarks::Forces);
}
