// The weld check point at the beam web's lower end: no element at the upper beam flange, a stiffener at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1741", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::None, rigid::Stiffener, 5);
}
