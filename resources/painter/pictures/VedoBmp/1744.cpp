// The weld check point at the beam's upper flange: no element at the upper beam flange, no element at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1744", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::None, rigid::None, 3);
}
