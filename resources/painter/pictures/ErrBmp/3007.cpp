// Front joint: butt weld thicker than the plate.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3007", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::ButtTooLarge, "t2", "tp");
}
