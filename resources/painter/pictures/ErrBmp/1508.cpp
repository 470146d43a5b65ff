// Column web, EN messages: throat of the angle-to-column weld too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1508", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twc", "tfa");
}
