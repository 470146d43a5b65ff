// Front joint: butt weld thinner than the plate.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3006", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::ButtTooSmall, "t2", "tp");
}
