// Truss joint: an angle bar in position 1 or 3 held by a single bolt.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/102", 200, 140)
{
    errbmp::DrawTrussBoltCount(Painter, Size, errbmp::TTrussBar::AngleTurned);
}
