// The web cover plate: its length l, height h and thickness t.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/707", 100, 80)
{
    splicesketch::PlateDimensions(Painter, Size);
}
