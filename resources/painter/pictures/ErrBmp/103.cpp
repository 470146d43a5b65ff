// Truss joint: a channel bar held by a single bolt.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/103", 200, 140)
{
    errbmp::DrawTrussBoltCount(Painter, Size, errbmp::TTrussBar::Channel);
}
