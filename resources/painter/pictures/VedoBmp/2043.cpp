// The bolts of a cover plate on the beam flange, their distances in the plate: from both plate ends and from its edge, PN-90 marks.
#include "CoverBoltsSketch.h"

VEDO_PICTURE("VedoBmp/2043", 100, 80)
{
    coverbolts::Draw(Painter, Size, true, true);
}
