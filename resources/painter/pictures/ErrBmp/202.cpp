// Truss joint: throat of the fillet weld of the gusset plate on the chord too small.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/202", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::FilletTooSmall, "tpm", "tp");
}
