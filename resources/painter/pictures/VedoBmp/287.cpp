// Truss joint bolt table: the turned angle bar's bolts, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/287", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::BarAngleTurned, false);
}
