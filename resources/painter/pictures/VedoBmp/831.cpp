// Typical code "IW 24 15": L100x100x10, 5 x 1 bolts M24 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/831", 240, 120)
{
    typical::DrawCode(Painter, Size, {420, 5, 1, 40, 0, 50, 80, 50, 100, 100, 24, false});
}
