// Splice: web cover plate too close to the upper beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1601", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::TopGap, false, false);
}
