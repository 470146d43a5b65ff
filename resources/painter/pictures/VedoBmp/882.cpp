// The picture of the tube loads dialog for joint type 6: the design forces along the members.
#include "TubeSketch.h"

VEDO_PICTURE("VedoBmp/882", 225, 112)
{
    tube::DrawTubeJoint(Painter, Size, 6, tube::TMarks::Forces);
}
