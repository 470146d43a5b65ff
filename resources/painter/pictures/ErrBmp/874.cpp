// Girder web: throat of the fillet welds of the fin plate too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/874", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twg", "tp");
}
