// Girder web, EN messages: throat of a weld too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/988", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "t1", "t2");
}
