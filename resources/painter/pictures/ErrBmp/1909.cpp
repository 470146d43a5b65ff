// Rigid joints, weld rules: the upper stiffener weld's throat too small for the end plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1909", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "tp", "tsu");
}
