// The weld check point at the beam's upper flange: a bracket at the upper beam flange, a stiffener at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1704", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::Stiffener, 3);
}
