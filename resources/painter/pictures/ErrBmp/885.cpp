// Girder stiffener: throat of the weld to the beam web too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/885", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "twb", "ts");
}
