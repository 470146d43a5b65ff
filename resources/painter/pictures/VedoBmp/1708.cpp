// The weld check point at the lower stiffener: a bracket at the upper beam flange, a stiffener at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1708", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::Stiffener, 7);
}
