// Typical code "IWH 24 13": L100x100x10, 3 x 1 bolts M24 10.9 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/838", 240, 120)
{
    typical::DrawCode(Painter, Size, {260, 3, 1, 40, 0, 50, 80, 50, 100, 100, 24, true});
}
