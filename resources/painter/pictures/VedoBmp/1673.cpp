// The bolt rows of the axial joint-opening factors with a moment that is not negative, the first row inside it, the last row outside the beam.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1673", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, true, false, false, true);
}
