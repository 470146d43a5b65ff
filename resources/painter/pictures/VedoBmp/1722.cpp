// The weld check point at the beam's upper flange: no element at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1722", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::None, rigid::Bracket, 3);
}
