// Column web, EN messages: throat of the angle-to-beam-web weld too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1516", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twb", "tfa");
}
