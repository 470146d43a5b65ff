// Girder web: throat of the angle-to-beam-web weld too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/866", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twb", "tfa");
}
