// The braces of a K joint welded to each other.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1208", 100, 70)
{
    tubeframe::DrawOverlap(Painter, Size, 0, 0, false);
}
