// Column flange: web angles too close to the lower beam flange.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1053", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::BottomGap, true, false);
}
