// The plates on the side walls of an I chord: length, height and thickness.
#include "TubeFrameSketch.h"

VEDO_PICTURE("VedoBmp/869", 160, 100)
{
    tubeframe::DrawChordPlate(Painter, Size, false, true);
}
