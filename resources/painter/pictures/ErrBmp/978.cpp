// Girder web, EN messages: throat of the fin-plate-to-beam-web weld too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/978", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twb", "tp");
}
