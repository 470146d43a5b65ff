// Typical code "IW 16 12": L80x80x8, 2 x 1 bolts M16 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/823", 240, 120)
{
    typical::DrawCode(Painter, Size, {130, 2, 1, 35, 0, 35, 60, 40, 80, 80, 16, false});
}
