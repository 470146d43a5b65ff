// Girder web, EN messages: throat of the angle-to-girder weld too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/957", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twg", "tfa");
}
