// Rigid joints, weld rules: the lower stiffener weld's throat too large for the end plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1912", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "tp", "tsl");
}
