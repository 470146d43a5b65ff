// Rigid joints, weld rules: the flange weld's throat too large for the end plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1908", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "tp", "tf");
}
