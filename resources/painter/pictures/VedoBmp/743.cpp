// Truss joint bolt table: a channel chord at the gusset bolts, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/743", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::ChordChannel, false);
}
