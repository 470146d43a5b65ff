// Girder web: depth c2 of the lower notch.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/811", 200, 150)
{
    errbmp::DrawNotch(Painter, Size, errbmp::TNotch::LowerDepth);
}
