// The bolt rows of the axial joint-opening factors with a moment that is not negative, the first row inside it, the last row inside it.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1674", 140, 110)
{
    rigidrows::DrawAxialTable(Painter, Size, true, false, false, false);
}
