// The eccentricity e0 of the node of an N joint.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/911", 150, 105)
{
    tube::DrawTubeJoint(Painter, Size, 1, tube::TMarks::Eccentricity);
}
