// Truss joint bolt table: a flat-plate chord at the gusset bolts, EN 1993-1-8 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/324", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::ChordPlate, true);
}
