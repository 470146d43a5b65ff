// Rigid joints, weld rules: the web weld's throat too small for the end plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1905", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "tp", "tw");
}
