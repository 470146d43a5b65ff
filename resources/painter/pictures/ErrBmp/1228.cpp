// Column flange, EN messages: butt weld of the fin plate thinner than the plate.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/1228", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::ButtTooSmall, "tfc", "tp");
}
