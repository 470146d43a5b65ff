// Typical code "IWH 20 21": L200x100x10, 1 x 2 bolts M20 10.9 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/836", 240, 120)
{
    typical::DrawCode(Painter, Size, {90, 1, 2, 40, 60, 45, 0, 45, 200, 100, 20, true});
}
