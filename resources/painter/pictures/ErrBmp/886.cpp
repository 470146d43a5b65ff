// Girder stiffener: throat of the weld to the beam web too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/886", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "twb", "ts");
}
