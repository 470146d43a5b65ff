// A bolt row that does not take part in the moment sum.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1501", 20, 20)
{
    rigidrows::DrawTakesPart(Painter, Size, false);
}
