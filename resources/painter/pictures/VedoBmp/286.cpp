// Truss joint bolt table: the angle bar's bolts, EN 1993-1-8 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/286", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::BarAngle, true);
}
