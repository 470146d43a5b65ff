// The weld check point at the beam web's upper end: a bracket at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1697", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::Bracket, 4);
}
