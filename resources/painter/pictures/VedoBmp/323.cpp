// Truss joint bolt table: a flat-plate chord at the gusset bolts, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/323", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::ChordPlate, false);
}
