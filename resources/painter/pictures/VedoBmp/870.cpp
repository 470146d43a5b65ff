// The plate on the face of a rectangular hollow chord: length, height and thickness.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/870", 160, 100)
{
    tubeframe::DrawChordPlate(Painter, Size, true, false);
}
