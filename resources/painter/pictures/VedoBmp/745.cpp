// Truss joint bolt table: an angle chord at the gusset bolts, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/745", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::ChordAngle, false);
}
