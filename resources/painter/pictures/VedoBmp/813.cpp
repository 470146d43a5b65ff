// Typical code "IW 16 23": L120x120x10, 3 x 2 bolts M16 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/813", 240, 120)
{
    typical::DrawCode(Painter, Size, {190, 3, 2, 30, 45, 35, 60, 40, 120, 120, 16, false});
}
