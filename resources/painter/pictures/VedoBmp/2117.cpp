// The edge distance a21 of a bolt in the column web.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/2117", 140, 110)
{
    rigidrows::DrawColumnBearing(Painter, Size, true);
}
