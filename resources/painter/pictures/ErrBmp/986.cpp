// Girder web, EN messages, girder stiffener: throat of the weld to the beam web too large.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/986", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twb", "ts");
}
