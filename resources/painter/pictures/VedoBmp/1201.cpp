// The chord's rectangular tube upright.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1201", 40, 40)
{
    tubeframe::DrawTubePosition(Painter, Size, false, false);
}
