// Column flange: web angles too close to the upper beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1052", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::TopGap, true, false);
}
