// Truss joint bolt table: the channel bar's bolts, EN 1993-1-8 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/326", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::BarChannel, true);
}
