// Girder web, EN messages: throat of the angle-to-beam-web weld too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/966", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twb", "tfa");
}
