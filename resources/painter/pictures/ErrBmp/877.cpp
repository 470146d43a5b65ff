// Girder web: throat of the fin-plate-to-beam-web weld too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/877", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twb", "tp");
}
