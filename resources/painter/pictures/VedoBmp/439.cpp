// The About picture of the tube program: a K joint of hollow sections.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/439", 172, 232)
{
    tube::DrawTubeJoint(Painter, Size, 0, tube::TMarks::None);
}
