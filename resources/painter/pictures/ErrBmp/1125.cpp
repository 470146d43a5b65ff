// Column flange: throat of the fin-plate-to-beam-web weld too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1125", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twb", "tp");
}
