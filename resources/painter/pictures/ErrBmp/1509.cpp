// Column web, EN messages: throat of the angle-to-column weld too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1509", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twc", "tfa");
}
