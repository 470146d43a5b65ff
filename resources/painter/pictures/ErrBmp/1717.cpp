// Splice (right beam): throat of the web cover plate weld too large.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1717", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooLarge, "tpw", "twb");
}
