// Truss joint: the gusset plate held on the chord by a single bolt.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/104", 200, 140)
{
    errbmp::DrawTrussBoltCount(Painter, Size, errbmp::TTrussBar::GussetBolts);
}
