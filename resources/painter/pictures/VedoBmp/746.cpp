// Truss joint bolt table: an angle chord at the gusset bolts, EN 1993-1-8 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/746", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::ChordAngle, true);
}
