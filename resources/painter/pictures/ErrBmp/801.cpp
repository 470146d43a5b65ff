// Girder web: web angles higher than the clear web depth.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/801", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::Height, true, true);
}
