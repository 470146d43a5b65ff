// Splice: web cover plate too close to the lower beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1602", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::BottomGap, false, false);
}
