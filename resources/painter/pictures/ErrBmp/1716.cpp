// Splice (right beam): throat of the web cover plate weld too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1716", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "tpw", "twb");
}
