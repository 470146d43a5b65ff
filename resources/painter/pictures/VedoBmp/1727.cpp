// The weld check point at the lower bracket's flange: no element at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1727", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::None, rigid::Bracket, 9);
}
