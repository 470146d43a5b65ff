// The braces of a K joint welded to a transverse plate.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1207", 100, 70)
{
    tubeframe::DrawOverlap(Painter, Size, 0, 2, true);
}
