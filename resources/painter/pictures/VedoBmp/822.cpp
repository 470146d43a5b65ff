// Typical code "IW 24 25": L200x100x10, 5 x 2 bolts M24 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/822", 240, 120)
{
    typical::DrawCode(Painter, Size, {420, 5, 2, 45, 70, 50, 80, 50, 200, 100, 24, false});
}
