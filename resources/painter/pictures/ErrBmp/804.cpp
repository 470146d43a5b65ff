// Girder web: web angles too close to the upper beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/804", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::TopGap, true, false);
}
