// The bolt rows of the axial joint-opening factors with a moment that is not negative, the first row outside the beam, the last row outside the beam.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1671", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, true, false, true, true);
}
