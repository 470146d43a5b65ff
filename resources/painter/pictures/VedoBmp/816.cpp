// Typical code "IW 20 23": L200x100x10, 3 x 2 bolts M20 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/816", 240, 120)
{
    typical::DrawCode(Painter, Size, {230, 3, 2, 40, 60, 45, 70, 45, 200, 100, 20, false});
}
