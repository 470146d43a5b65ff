// Truss joint: the butt weld of the gusset plate on the chord thinner than the plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/204", 200, 150)
{
    errbmp::DrawWeld(Painter, Size, errbmp::TWeldSketch::ButtTooSmall, "tpm", "tp");
}
