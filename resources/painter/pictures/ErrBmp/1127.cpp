// Column flange: throat of the fillet welds of the fin plate too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1127", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "tfc", "tp");
}
