// Girder web: web angles higher than the clear depth of the beam web.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/806", 200, 150)
{
    errbmp::DrawFit(Painter, Size, errbmp::TFit::Height, true, false);
}
