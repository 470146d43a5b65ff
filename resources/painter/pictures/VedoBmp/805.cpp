// The edge distances a11, a12 and a21 of a bolt in the end plate.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/805", 140, 110)
{
    rigidrows::DrawPlateBearing(Painter, Size);
}
