// Weld throat too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/888", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "t1", "t2");
}
