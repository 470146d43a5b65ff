// Girder web, EN messages: butt weld of the fin plate thicker than the plate.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/976", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::ButtTooLarge, "twg", "tp");
}
