// The bolts of a cover plate on the beam flange, their distances in the beam flange: from the beam end and from the flange edge, EN 1993-1-8 marks.
#include "CoverBoltsSketch.h"

VEDO_PICTURE("VedoBmp/2053", 100, 80)
{
    coverbolts::Draw(Painter, Size, false, false);
}
