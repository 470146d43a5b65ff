// Column flange: fin plate too close to the upper beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1055", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::TopGap, false, false);
}
