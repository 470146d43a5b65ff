// Typical code "IW 20 14": L90x90x9, 4 x 1 bolts M20 4.6 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/827", 240, 120)
{
    typical::DrawCode(Painter, Size, {300, 4, 1, 40, 0, 45, 70, 45, 90, 90, 20, false});
}
