// Truss joint bolt table: the gusset plate's bolts in the chord, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/321", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::GussetAtChord, false);
}
