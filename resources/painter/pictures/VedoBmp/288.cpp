// Truss joint bolt table: the turned angle bar's bolts, EN 1993-1-8 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/288", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::BarAngleTurned, true);
}
