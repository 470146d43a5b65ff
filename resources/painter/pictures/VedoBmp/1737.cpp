// The weld check point at the beam web's lower end: a stiffener at the upper beam flange, no element at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1737", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::None, 5);
}
