// The plate on the face of an I chord: length, height and thickness.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/871", 160, 100)
{
    tubeframe::DrawChordPlate(Painter, Size, true, true);
}
