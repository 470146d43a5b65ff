// The weld check point at the upper bracket's flange: a bracket at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1694", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::Bracket, 0);
}
