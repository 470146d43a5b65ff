// The welds of a bolted rigid joint with fillet welds: a haunch bracket at the upper beam flange, a flange stiffener at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1148", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, false, rigid::Bracket, rigid::Stiffener);
}
