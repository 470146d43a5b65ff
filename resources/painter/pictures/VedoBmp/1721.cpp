// The weld check point at the lower bracket's flange: a stiffener at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1721", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::Bracket, 9);
}
