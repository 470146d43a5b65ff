// A bolt row that takes part in the moment sum.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1500", 20, 20)
{
    rigidrows::DrawTakesPart(Painter, Size, true);
}
