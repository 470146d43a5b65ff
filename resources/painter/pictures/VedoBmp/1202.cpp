// The chord's rectangular tube turned by 90 degrees.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1202", 40, 40)
{
    tubeframe::DrawTubePosition(Painter, Size, true, false);
}
