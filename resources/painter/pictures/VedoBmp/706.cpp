// Dimensions of the web cover plate: its length l, height h and thickness t.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/706", 100, 80)
{
    using namespace splicesketch;
    PlateDimensions(Painter, Size);
}
