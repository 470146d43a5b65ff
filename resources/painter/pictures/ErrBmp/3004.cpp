// Front joint: fillet weld throat below its minimum.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3004", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "t2", "tp");
}
