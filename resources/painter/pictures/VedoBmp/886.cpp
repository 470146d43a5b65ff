// The picture of the tube loads dialog for joint type 1: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/886", 225, 112)
{
    tube::DrawTubeJoint(Painter, Size, 1, tube::TMarks::Forces);
}
