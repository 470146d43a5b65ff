// Column flange: throat of the angle-to-column weld too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1109", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "tfc", "tfa");
}
