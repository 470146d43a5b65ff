// The bolt rows of the axial joint-opening factors with a negative moment, the first row inside it, the last row outside the beam.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1677", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, true, true, false, true);
}
