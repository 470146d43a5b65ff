// Brace 1 overlaps brace 2.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1205", 100, 70)
{
    tubeframe::DrawOverlap(Painter, Size, 0, 1, false);
}
