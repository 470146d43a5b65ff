// Girder web: web angles too close to the upper girder flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/802", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::TopGap, true, true);
}
