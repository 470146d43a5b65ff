// Column web: throat of the angle-to-column weld too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1409", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twc", "tfa");
}
