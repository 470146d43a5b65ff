// Girder web, EN messages, girder stiffener: throat of the weld to the beam web too small.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/985", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twb", "ts");
}
