// Typical code "IW 20 22": L200x100x10, 2 x 2 bolts M20 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/815", 240, 120)
{
    typical::DrawCode(Painter, Size, {160, 2, 2, 40, 60, 45, 70, 45, 200, 100, 20, false});
}
