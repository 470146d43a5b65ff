// The welds of a bolted rigid joint with fillet welds: a flange stiffener at the upper beam flange, a haunch bracket at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1150", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, false, rigid::Stiffener, rigid::Bracket);
}
