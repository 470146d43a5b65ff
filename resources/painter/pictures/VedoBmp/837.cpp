// Typical code "IWH 24 12": L100x100x10, 2 x 1 bolts M24 10.9 (geometry as in the catalogue).
#include "TypicalSketch.h"

VEDO_PICTURE("VedoBmp/837", 240, 120)
{
    typical::DrawCode(Painter, Size, {180, 2, 1, 40, 0, 50, 80, 50, 100, 100, 24, true});
}
