// Front joint: fillet weld throat above its maximum.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3005", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "t2", "tp");
}
