// Typical code "IW 20 21": L200x100x10, 1 x 2 bolts M20 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/814", 240, 120)
{
    typical::DrawCode(Painter, Size, {90, 1, 2, 40, 60, 45, 0, 45, 200, 100, 20, false});
}
