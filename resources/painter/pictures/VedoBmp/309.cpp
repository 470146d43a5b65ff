// Truss joint bolt table: the gusset plate at the bar's bolts, PN-90 marks.
#include "TrussSketch.h"

VEDO_PICTURE("VedoBmp/309", 170, 140)
{
    truss::DrawRecord(Painter, Size, truss::TRecord::GussetAtBar, false);
}
