// Typical code "IW 16 21": L120x120x10, 1 x 2 bolts M16 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/811", 240, 120)
{
    typical::DrawCode(Painter, Size, {70, 1, 2, 30, 45, 35, 0, 40, 120, 120, 16, false});
}
