// The weld check point at the beam's lower flange: a stiffener at the upper beam flange, a bracket at the lower one.
#include "RigidRowsSketch.h"

VEDO_PICTURE("VedoBmp/1719", 140, 110)
{
    rigidrows::DrawWeldPoint(Painter, Size, rigid::Stiffener, rigid::Bracket, 6);
}
