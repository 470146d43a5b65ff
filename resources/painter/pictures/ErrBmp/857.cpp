// Girder web: throat of the angle-to-girder weld too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/857", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twg", "tfa");
}
