// Weld throat too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/887", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "t1", "t2");
}
