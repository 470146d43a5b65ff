// The weld check point at the beam's lower flange: a bracket at the upper beam flange, a stiffener at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1707", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Bracket, rigid::Stiffener, 6);
}
