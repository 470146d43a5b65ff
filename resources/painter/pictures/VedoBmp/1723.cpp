// The weld check point at the beam web's upper end: no element at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1723", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::None, rigid::Bracket, 4);
}
