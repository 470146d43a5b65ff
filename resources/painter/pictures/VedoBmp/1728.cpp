// The weld check point at the upper stiffener: a stiffener at the upper beam flange, a stiffener at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1728", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::Stiffener, 2);
}
