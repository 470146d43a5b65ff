// Column flange, EN messages: throat of the angle-to-column weld too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1208", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "tfc", "tfa");
}
