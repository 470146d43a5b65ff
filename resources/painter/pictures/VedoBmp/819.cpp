// Typical code "IW 24 22": L200x100x10, 2 x 2 bolts M24 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/819", 240, 120)
{
    typical::DrawCode(Painter, Size, {180, 2, 2, 45, 70, 50, 80, 50, 200, 100, 24, false});
}
