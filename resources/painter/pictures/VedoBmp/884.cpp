// The picture of the tube loads dialog for joint type 3: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/884", 225, 112)
{
    tube::DrawTubeJoint(Painter, Size, 3, tube::TMarks::Forces);
}
