// Girder web: web angles too close to the lower girder flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/803", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::BottomGap, true, true);
}
