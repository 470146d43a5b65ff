// Girder web, EN messages: throat of a weld too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/987", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "t1", "t2");
}
