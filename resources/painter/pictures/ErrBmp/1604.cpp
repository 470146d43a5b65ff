// Splice: web cover plate higher than the clear depth of the beam web.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/1604", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::Height, false, false);
}
