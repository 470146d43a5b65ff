// Column flange, EN messages: throat of the fillet welds of the fin plate too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1226", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "tfc", "tp");
}
