// The bolt rows of the axial joint-opening factors with a negative moment, the first row inside it, the last row inside it.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1678", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, true, true, false, false);
}
