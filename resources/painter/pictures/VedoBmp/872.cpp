// The plates on the side walls of a rectangular hollow chord: length, height and thickness.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/872", 160, 100)
{
    tubeframe::DrawChordPlate(Painter, Size, false, false);
}
