// The weld check point at the beam's upper flange: a stiffener at the upper beam flange, no element at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1735", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::None, 3);
}
