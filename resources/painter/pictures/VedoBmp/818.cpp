// Typical code "IW 24 21": L200x100x10, 1 x 2 bolts M24 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/818", 240, 120)
{
    typical::DrawCode(Painter, Size, {100, 1, 2, 45, 70, 50, 0, 50, 200, 100, 24, false});
}
