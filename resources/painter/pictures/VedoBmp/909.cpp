// The eccentricity e0 of the node of type 5 (a K joint with a post).
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/909", 150, 105)
{
    tube::DrawTubeJoint(Painter, Size, 5, tube::TMarks::Eccentricity);
}
