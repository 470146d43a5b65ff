// Column web: throat of the angle-to-column weld too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1408", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twc", "tfa");
}
