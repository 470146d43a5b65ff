// Brace 2 of an N joint welded onto the post.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1210", 100, 70)
{
    tubeframe::DrawOverlap(Painter, Size, 1, 0, false);
}
