// Typical code "IW 20 24": L200x100x10, 4 x 2 bolts M20 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/817", 240, 120)
{
    typical::DrawCode(Painter, Size, {300, 4, 2, 40, 60, 45, 70, 45, 200, 100, 20, false});
}
