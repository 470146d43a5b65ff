// Girder web: depth c1 of the upper notch.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/810", 200, 150)
{
    errbmp::DrawNotch(Painter, Size, errbmp::TNotch::UpperDepth);
}
