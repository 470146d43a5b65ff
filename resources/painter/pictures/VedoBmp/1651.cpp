// The bolt rows of the axial rupture factors with a negative moment, the first row outside the beam, the last row outside the beam.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1651", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, false, true, true, true);
}
