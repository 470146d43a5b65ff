// Typical code "IW 24 12": L100x100x10, 2 x 1 bolts M24 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/828", 240, 120)
{
    typical::DrawCode(Painter, Size, {180, 2, 1, 40, 0, 50, 80, 50, 100, 100, 24, false});
}
