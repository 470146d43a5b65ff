// Column flange: throat of the fillet welds of the fin plate too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1126", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "tfc", "tp");
}
