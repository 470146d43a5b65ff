// Truss joint bolt table: the gusset plate's bolts in the chord, EN 1993-1-8 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/322", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::GussetAtChord, true);
}
