// Girder web, EN messages: throat of the fillet welds of the fin plate too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/974", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twg", "tp");
}
