// Girder web: throat of the angle-to-beam-web weld too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/865", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twb", "tfa");
}
