// Column flange: butt weld of the fin plate thicker than the plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1129", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::ButtTooLarge, "tfc", "tp");
}
