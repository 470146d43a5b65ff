// The edge distance a21 of a bolt in the column flange.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/803", 140, 110)
{
    rigidrows::DrawColumnBearing(Painter, Size, false);
}
