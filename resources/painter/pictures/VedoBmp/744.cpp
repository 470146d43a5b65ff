// Truss joint bolt table: a channel chord at the gusset bolts, EN 1993-1-8 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/744", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::ChordChannel, true);
}
