// A brace's rectangular tube upright.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/1203", 40, 40)
{
    tubeframe::DrawTubePosition(Painter, Size, false, true);
}
