// Brace 2 overlaps brace 1.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1206", 100, 70)
{
    tubeframe::DrawOverlap(Painter, Size, 0, 2, false);
}
