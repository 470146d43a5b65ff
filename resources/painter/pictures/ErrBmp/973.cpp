// Girder web, EN messages: throat of the fillet welds of the fin plate too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/973", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twg", "tp");
}
