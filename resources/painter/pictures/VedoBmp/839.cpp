// Typical code "IWH 24 21": L200x100x10, 1 x 2 bolts M24 10.9 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/839", 240, 120)
{
    typical::DrawCode(Painter, Size, {100, 1, 2, 45, 70, 50, 0, 50, 200, 100, 24, true});
}
