// Column flange, EN messages: throat of the angle-to-beam-web weld too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1217", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twb", "tfa");
}
