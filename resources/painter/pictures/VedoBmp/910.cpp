// The eccentricity e0 of the node of a K joint.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/910", 150, 105)
{
    tube::DrawTubeJoint(Painter, Size, 0, tube::TMarks::Eccentricity);
}
