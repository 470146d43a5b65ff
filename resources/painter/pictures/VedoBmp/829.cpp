// Typical code "IW 24 13": L100x100x10, 3 x 1 bolts M24 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/829", 240, 120)
{
    typical::DrawCode(Painter, Size, {260, 3, 1, 40, 0, 50, 80, 50, 100, 100, 24, false});
}
