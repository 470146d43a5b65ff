// The weld check point at the lower bracket's web: no element at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1726", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::None, rigid::Bracket, 8);
}
