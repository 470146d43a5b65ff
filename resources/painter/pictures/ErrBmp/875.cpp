// Girder web: butt weld of the fin plate thinner than the plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/875", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::ButtTooSmall, "twg", "tp");
}
