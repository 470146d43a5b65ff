// Rigid joints, weld rules: the web weld's throat too large for the end plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1906", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "tp", "tw");
}
