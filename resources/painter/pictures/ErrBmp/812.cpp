// Girder web: length of the notch.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/812", 200, 150)
{
    errbmp::DrawNotch(Painter, Size, errbmp::TNotch::Length);
}
