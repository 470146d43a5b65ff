// Girder web, EN messages: throat of the angle-to-girder weld too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/958", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twg", "tfa");
}
