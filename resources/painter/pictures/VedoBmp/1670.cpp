// The bolt rows of the axial rupture factors with a negative moment, the first row inside it, the last row inside it.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1670", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, false, true, false, false);
}
