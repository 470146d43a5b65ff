// Truss joint: an angle bar in position 0 or 2 held by a single bolt.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/101", 200, 140)
{
    errbmp::DrawTrussBoltCount(Painter, Size, errbmp::TTrussBar::AngleLeg);
}
