// The bolt rows of the axial joint-opening factors with a negative moment, the first row outside the beam, the last row inside it.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1676", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, true, true, true, false);
}
