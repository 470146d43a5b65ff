// Girder web: throat of the angle-to-girder weld too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/858", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twg", "tfa");
}
