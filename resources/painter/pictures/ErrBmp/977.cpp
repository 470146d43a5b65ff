// Girder web, EN messages: throat of the fin-plate-to-beam-web weld too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/977", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twb", "tp");
}
