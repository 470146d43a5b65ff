// Truss joint bolt table: the angle bar's bolts, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/285", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::BarAngle, false);
}
