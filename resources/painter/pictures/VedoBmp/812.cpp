// Typical code "IW 16 22": L120x120x10, 2 x 2 bolts M16 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/812", 240, 120)
{
    typical::DrawCode(Painter, Size, {130, 2, 2, 30, 45, 35, 60, 40, 120, 120, 16, false});
}
