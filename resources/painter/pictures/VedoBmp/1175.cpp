// The welds of a welded rigid joint with butt welds: a haunch bracket at the upper beam flange, a flange stiffener at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1175", 140, 110)
{
    rigid::DrawWelds(Painter, Size, true, true, rigid::Bracket, rigid::Stiffener);
}
