// Brace 2 and the post of an N joint welded to a transverse plate.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1209", 100, 70)
{
    tubeframe::DrawOverlap(Painter, Size, 1, 2, true);
}
