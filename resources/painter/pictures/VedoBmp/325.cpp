// Truss joint bolt table: the channel bar's bolts, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/325", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::BarChannel, false);
}
